// SPDX-License-Identifier: GPL-3.0-or-later
// The user's side of radio transfer: the Port menu, Transfer > Program (F6) and Read (F7),
// the data check with its messages, and the serial ports found.
#pragma once

#include <utility>

#include "app/app.h"
#include "transfer/serial_link.h"

namespace transfer {

// Finds COM1 and COM2 (or the devices of --com1/--com2): at start-up, when the Port menu
// opens and before every Program and Read, for a USB adapter comes and goes. The port the
// user chose in the Port menu stays selected, also while it is missing (a transfer then says
// it is unavailable rather than going to another port); otherwise the selected port stays
// while it is found, else the first port found is selected, as at start-up.
void detect_serial_ports(app::App& app);

// The commands of the Transfer and Port menus, for the shell's dispatch table.
void program_command(app::App& app);  // Transfer > Program, F6
void read_command(app::App& app);     // Transfer > Read, F7
void choose_com1(app::App& app);
void choose_com2(app::App& app);

// States of the COM1 and COM2 items for the ports found and the port selected: the selected
// port is marked (COM2 when none is), the other can be chosen when it is found.
std::pair<int, int> port_item_states(app::FoundPorts found, int selected_port);
// The COM items after the ports found and the port selected (port_item_states).
void set_port_marks(app::App& app);

// The check before programming, with its wait window and messages. True when the data can be
// sent; on failure the current group and channel are on the channel at fault.
bool check_before_programming(app::App& app);

// Sends the image seven times over the open port (Esc stops it), then tells the user how
// to judge the result, or that the port failed.
void program_radio(app::App& app, SerialLink& link, const std::string& device);

// Waits for the radio (every byte since the port was opened counts), receives its image and,
// when it is complete and possible, keeps it in BACKUP/ (READ-...IMG and .DAT), keeps the
// data on screen there too and replaces the data with it; the closing message names the
// backups. An image that arrived damaged is told with Retry, Keep (taken as it is) and
// Cancel. On failure or Cancel the data stays as it was.
void read_radio(app::App& app, SerialLink& link, const std::string& device);

}  // namespace transfer
