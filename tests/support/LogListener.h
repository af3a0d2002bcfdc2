#pragma once

namespace testsupport {

// Fails the running test on every warning or error line that no live ExpectErrors expects, and
// makes a failed ENGINE_ASSERT such a line instead of an abort. Installed once by the test main.
void InstallLogListener();

} // namespace testsupport
