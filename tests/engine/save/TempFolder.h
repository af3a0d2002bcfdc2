#pragma once
#include "support/TempDir.h"

// A fresh folder per test, named for the save tests.
class TempFolder : public testsupport::TempDir {
public:
    TempFolder() : TempDir("save-test") {}
};
