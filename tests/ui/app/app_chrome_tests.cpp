// The window's chrome part on Qt's offscreen platform.
#include <gtest/gtest.h>
