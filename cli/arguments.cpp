/*
 * Turns the command line into a Request, or into the first UsageError met. ParseArguments walks
 * the arguments in order and passes assignments and options with an argument to one Parser, which
 * fills its request as it goes and remembers which quantities already have a value. Inside the
 * Parser an empty optional means success. Help and version are looked for before the walk, so they
 * win over mistakes elsewhere, and the clash of a sweep with a batch is tested after it, because
 * the two may come in either order.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

#include "window/case_names.h"
#include "window/given_value.h"

namespace velmora::cli {

using window::AsciiName;
using window::AsciiNames;
using window::GivenValue;
using window::QuantityNamed;
using window::QuotedText;
using window::SplitValue;
using window::UnitItemNamed;
namespace {

// The parts of a comma-separated list; an empty list has none.
std::vector<std::string_view> ListItems(std::string_view list) {
    // The items are views into list, so its text must outlive them. "a,,b" gives an empty middle
    // item, which the callers then refuse, while "a," gives only "a" because nothing is left after
    // the comma.
    std::vector<std::string_view> items;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        items.push_back(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return items;
}

Checked<Quantity> NamedQuantity(std::string_view name) {
    if (const std::optional<Quantity> q = QuantityNamed(name)) {
        return *q;
    }
    return UsageError{"unknown quantity " + QuotedText(name) + " (" + AsciiNames() + ")"};
}

std::string Name(Quantity q) {
    return std::string(AsciiName(q));
}

// Serves a single command line. After an error the request may be partly filled, and
// ParseArguments returns the error in its place.
class Parser {
  public:
    std::optional<UsageError> Option(std::string_view option, std::string_view argument);
    std::optional<UsageError> Assignment(std::string_view text);
    Request request;

  private:
    std::optional<UsageError> Given(Quantity q);
    std::optional<UsageError> Find(std::string_view list);
    std::optional<UsageError> Out(std::string_view list);
    // Shared by assignments and --sweep, so a quantity cannot get a fixed value and a sweep
    // together.
    QuantitySet given_;
};

// Tests and records in one step, so callers run it only after their other checks on the argument
// have passed.
std::optional<UsageError> Parser::Given(Quantity q) {
    if (given_.Contains(q)) {
        return UsageError{Name(q) + " is given twice"};
    }
    given_.Insert(q);
    return std::nullopt;
}

// Splits at the first equals sign, so "NAME=1=2" has the value "1=2", which SplitValue then
// judges.
std::optional<UsageError> Parser::Assignment(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return UsageError{QuotedText(text) + " is not NAME=VALUE"};
    }
    const Checked<Quantity> q = NamedQuantity(text.substr(0, equals));
    if (!q.ok()) {
        return q.failure();
    }
    const std::string_view value = text.substr(equals + 1);
    // The split serves only as a check here; the request keeps the text as typed.
    if (const Checked<GivenValue> split = SplitValue(q.value(), value); !split.ok()) {
        return split.failure();
    }
    if (auto twice = Given(q.value())) {
        return twice;
    }
    request.Value(q.value()) = std::string(value);
    return std::nullopt;
}

// A repeated --find adds to the earlier set. The work is done on a copy that is stored once the
// whole list is valid. An empty list still stores a set, which keeps "--find with no names"
// distinct from no --find.
std::optional<UsageError> Parser::Find(std::string_view list) {
    QuantitySet find = request.find.value_or(QuantitySet{});
    for (const std::string_view name : ListItems(list)) {
        const Checked<Quantity> q = NamedQuantity(name);
        if (!q.ok()) {
            return q.failure();
        }
        if (find.Contains(q.value())) {
            return UsageError{"--find names " + Name(q.value()) + " twice"};
        }
        find.Insert(q.value());
    }
    request.find = find;
    return std::nullopt;
}

std::optional<UsageError> Parser::Out(std::string_view list) {
    for (const std::string_view item : ListItems(list)) {
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            return UsageError{"--out wants NAME=UNIT, not " + QuotedText(item)};
        }
        const Checked<Quantity> q = NamedQuantity(item.substr(0, equals));
        if (!q.ok()) {
            return q.failure();
        }
        const Checked<int> unit = UnitItemNamed(q.value(), item.substr(equals + 1));
        if (!unit.ok()) {
            return unit.failure();
        }
        std::optional<int>& chosen =
            request.outputItems[static_cast<std::size_t>(IndexOf(q.value()))];
        // Tests whether a unit was chosen, not its number, so item 0 counts as chosen too. The
        // slots persist between calls, which also catches a repeat across two --out options.
        if (chosen) {
            return UsageError{"--out names " + Name(q.value()) + " twice"};
        }
        chosen = unit.value();
    }
    return std::nullopt;
}

// Expects an option that TakesArgument accepts: whatever matches no branch is handled as --batch,
// so a new name in that list needs its own branch here. Repeating --digits, --max-cases,
// --delimiter or --lang replaces the earlier choice, whereas --find, --out and --sweep add up.
std::optional<UsageError> Parser::Option(std::string_view option, std::string_view argument) {
    if (option == "--find") {
        return Find(argument);
    }
    if (option == "--out") {
        return Out(argument);
    }
    if (option == "--digits") {
        if (argument != "shown" && argument != "full") {
            return UsageError{"--digits wants shown or full, not " + Quoted(argument)};
        }
        request.digits = argument == "full" ? Digits::Full : Digits::Shown;
        return std::nullopt;
    }
    if (option == "--sweep") {
        Checked<Sweep> sweep = Sweep::Parse(argument);
        if (!sweep.ok()) {
            return sweep.failure();
        }
        if (auto twice = Given(sweep.value().quantity())) {
            return twice;
        }
        request.sweeps.push_back(sweep.value());
        return std::nullopt;
    }
    if (option == "--max-cases") {
        std::uint64_t most = 0;
        const auto [end, error] =
            std::from_chars(argument.data(), argument.data() + argument.size(), most);
        // from_chars stops at the first character that is not a digit, so the end is compared too:
        // "12x" reads 12 but leaves "x" and is refused. A number too large for 64 bits sets the
        // error code.
        if (error != std::errc() || end != argument.data() + argument.size() || most == 0) {
            return UsageError{"--max-cases wants a whole number above 0, not " +
                              QuotedText(argument)};
        }
        request.maxCases = most;
        return std::nullopt;
    }
    // The size is in bytes, so a character that takes several in UTF-8 is refused, and an empty
    // argument fails before its first character is looked at.
    if (option == "--delimiter") {
        // A quote or a line break cannot part cells; a dot or digit would part numbers.
        if (argument.size() != 1 ||
            std::string_view("\"\r\n.0123456789").find(argument[0]) != std::string_view::npos) {
            return UsageError{"--delimiter wants one character such as ';' or a tab, not " +
                              QuotedText(argument)};
        }
        request.delimiter = argument[0];
        return std::nullopt;
    }
    if (option == "--lang") {
        if (argument != "en" && argument != "ja") {
            return UsageError{"--lang wants en or ja, not " + QuotedText(argument)};
        }
        request.language =
            argument == "en" ? window::Language::English : window::Language::Japanese;
        return std::nullopt;
    }
    // --batch
    if (request.batch) {
        return UsageError{"--batch is given twice"};
    }
    request.batch = std::string(argument);
    return std::nullopt;
}

bool TakesArgument(std::string_view option) {
    constexpr std::array<std::string_view, 8> kTakeArguments{
        "--find",      "--out",       "--sweep", "--batch",
        "--max-cases", "--delimiter", "--lang",  "--digits"};
    return std::ranges::find(kTakeArguments, option) != kTakeArguments.end();
}

std::optional<Format> FormatOption(std::string_view option) {
    if (option == "--json") {
        return Format::Json;
    }
    if (option == "--csv") {
        return Format::Csv;
    }
    return std::nullopt;
}

}  // namespace

// The program's own name must not be among args, since the walk starts at index 0 and would take
// it for an assignment.
Checked<Request> ParseArguments(std::span<const std::string_view> args) {
    Parser parser;
    // Only words before the first "--" count as a request for help or version.
    const auto optionsEnd = std::ranges::find(args, std::string_view("--"));
    const auto has = [&](std::string_view option) {
        return std::find(args.begin(), optionsEnd, option) != optionsEnd;
    };
    if (has("--help") || has("-h")) {
        parser.request.action = Request::Action::Help;
        return parser.request;
    }
    if (has("--version")) {
        parser.request.action = Request::Action::Version;
        return parser.request;
    }
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        std::optional<UsageError> error;
        // Only the first "--" is a marker; a second one goes to Assignment and is refused for
        // lacking an equals sign.
        if (options && arg == "--") {
            options = false;
        } else if (!options || !arg.starts_with("-")) {
            error = parser.Assignment(arg);
        } else if (arg == "--strict-units") {
            parser.request.strictUnits = true;
        } else if (const std::optional<Format> format = FormatOption(arg)) {
            // Any second format is refused, even the same one again.
            if (parser.request.format) {
                return UsageError{"choose one of --json and --csv"};
            }
            parser.request.format = format;
        } else if (arg == "--panel") {
            parser.request.panel = true;
        } else {
            // Cuts at the first equals sign only, so "--out=NAME=UNIT" gives the option "--out"
            // and the argument "NAME=UNIT".
            const std::size_t equals = arg.find('=');
            const std::string_view option = arg.substr(0, equals);
            // Flags are matched whole above, so "--panel=1" ends up here and is unknown.
            if (!TakesArgument(option)) {
                return UsageError{"unknown option " + QuotedText(arg)};
            }
            std::string_view argument;
            if (equals != std::string_view::npos) {
                argument = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // Takes the next word whatever it begins with, so "--delimiter -" works, and moves
                // i past it so that it is not parsed again.
                argument = args[++i];
            } else {
                return UsageError{std::string(option) + " needs an argument"};
            }
            error = parser.Option(option, argument);
        }
        if (error) {
            return *error;
        }
    }
    if (parser.request.batch && !parser.request.sweeps.empty()) {
        return UsageError{"--sweep and --batch do not go together: a batch line is one case"};
    }
    return parser.request;
}

}  // namespace velmora::cli
