#pragma once

#include <string>
#include <utility>
#include <variant>

namespace velmora::cli {

// A command line, batch header or batch line that asks for something the
// program cannot do; the text says what, in the words of the command line.
struct UsageError {
    std::string message;
};

// A value read from the command line or a batch, or why it cannot be read.
template <typename T>
class [[nodiscard]] Checked {
  public:
    Checked(T value) : state_(std::move(value)) {}           // NOLINT: implicit on purpose
    Checked(UsageError error) : state_(std::move(error)) {}  // NOLINT: implicit on purpose

    bool ok() const { return std::holds_alternative<T>(state_); }
    const T& value() const { return std::get<T>(state_); }
    T& value() { return std::get<T>(state_); }
    const UsageError& error() const { return std::get<UsageError>(state_); }

  private:
    std::variant<T, UsageError> state_;
};

}  // namespace velmora::cli
