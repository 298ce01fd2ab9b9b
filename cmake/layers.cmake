# Which folder's code may include which. A folder is one library (or, for the
# rows marked "*", code that may use every layer: the tests, the benchmarks,
# the fuzzing targets and the build's own tools). "Qt" stands for the toolkit's
# headers (<QString>, <QtCore/...>). A folder of C++ code that has no row here
# stops the configure, so a new layer is placed on purpose. The row of a new
# folder goes here, and only here.
set(VELMORA_LAYERS
    "core:"
    "window:core"
    "dialog_texts:window"
    "cli:core window"
    "python:core window"
    "web:core window dialog_texts"
    "look:window Qt"
    "dialogs:dialog_texts look Qt"
    "ui:core window look dialogs Qt"
    "startup:Qt"
    "app:ui look startup Qt"
    "tests:*"
    "bench:*"
    "fuzz:*"
    "tools:*"
)
