// #include "window/commented_out.h" is no include.
#include <QString>

#include "window/twips.h"
