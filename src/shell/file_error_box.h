// The message box of a failed file operation: the three disk messages in their places, or
// what failed and the system's reason for any other failure.
#pragma once

#include <string_view>

#include "platform/files.h"
#include "shell/app.h"

namespace shell {

// `action` names what failed, e.g. "Cannot write DISPLAY.CFG"; it heads the message of the
// failures that have no disk message of their own.
void show_file_error(App& app, const platform::FileError& error, std::string_view action);

}  // namespace shell
