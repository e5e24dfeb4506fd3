// mdx4710: programs the KV7700 and VR580 radios. Options, wiring of the platform services
// and the start of the shell.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("mdx4710 %s\n", MDX_VERSION);
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::printf("usage: mdx4710 [--com1 DEVICE] [--com2 DEVICE] [--printer FILE]\n");
      return 0;
    }
  }
  std::fprintf(stderr, "mdx4710: the full-screen program is not built yet\n");
  return 1;
}
