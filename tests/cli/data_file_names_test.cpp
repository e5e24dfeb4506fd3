// SPDX-License-Identifier: GPL-3.0-or-later
// Data files named on the command line as File > Load finds them: a name without an extension
// takes ".DAT", whatever the letter case, in every subcommand that reads a data file.
#include <gtest/gtest.h>

#include <filesystem>

#include "command_line_fixture.h"

namespace cli {
namespace {

struct DataFileNames : ::testing::Test, cli_testing::CommandLineFixture {
  DataFileNames() { dir.write("plan.csv", "Frequency\n450.0125\n"); }

  int run(const std::string& command_line) {
    out.str("");
    err.str("");
    return run_command_line(console, command_line);
  }
};

// Every subcommand that reads a data file, with FILE where it is named.
const char* const readers[] = {
    "check FILE",         "print FILE",
    "image FILE",         "export FILE",
    "diff FILE FILE",     "verify FILE --yes",
    "program FILE --yes", "import plan.csv -o NEW.DAT --overwrite --common FILE",
};

std::string with_file(std::string line, const std::string& file) {
  for (std::size_t at = line.find("FILE"); at != std::string::npos; at = line.find("FILE", at))
    line.replace(at, 4, file);
  return line;
}

TEST_F(DataFileNames, ANameWithoutExtensionFindsItsDataFileWhateverItsCase) {
  for (const std::string on_disk : {"FIELD.DAT", "Field.dat"}) {
    save(on_disk, uhf_data());
    for (const char* reader : readers) {
      const std::string command_line = with_file(reader, "field");
      EXPECT_EQ(run(command_line), exit_success) << on_disk << ": " << command_line << '\n'
                                                 << err.str();
    }
    std::filesystem::remove(dir.file(on_disk));
  }
}

TEST_F(DataFileNames, ANameThatExistsWinsAndAPathTakesTheExtensionAsGiven) {
  save("FIELD.DAT", uhf_data());
  save("SITE.DAT", uhf_data());
  dir.write("site", "not a data file\r\n");
  const struct {
    std::string argument;
    int status;
    std::string err;  // how it starts; "" for none at all
  } cases[] = {
      {"SITE", exit_usage_or_io, "mdx4710: SITE: This is not data file of MDX4710 radio"},
      {"field.bak", exit_usage_or_io, "mdx4710: field.bak: no such file\n"},
      {"NONE", exit_usage_or_io, "mdx4710: NONE: no such file\n"},
      {dir.file("FIELD"), exit_success, ""},
      {dir.file("field"), exit_usage_or_io, "mdx4710: " + dir.file("field") + ": no such file\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run("check " + c.argument), c.status) << c.argument;
    if (c.err.empty()) {
      EXPECT_EQ(err.str(), "") << c.argument;
    } else {
      EXPECT_TRUE(err.str().starts_with(c.err)) << c.argument << ": " << err.str();
    }
  }
}

}  // namespace
}  // namespace cli
