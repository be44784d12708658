/*
 * Hands the process's arguments to the run driver and returns its status.
 */
#include "cli/driver.h"

int main(int argc, char** argv) {
  return runCommandLine(argc, argv);
}
