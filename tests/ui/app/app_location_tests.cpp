// The window's location part on Qt's offscreen platform.
#include <gtest/gtest.h>
