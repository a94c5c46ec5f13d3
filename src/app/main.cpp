// vopfight: the game's executable.
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  bool headless = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) headless = true;
  }
  std::cout << "vopfight: the game cannot boot yet.\n"
               "What exists so far: the core collections and the class-style enumerations, "
               "exercised by `make test`.\n";
  if (headless) std::cout << "(headless run)\n";
  return 0;
}
