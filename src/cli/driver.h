// The run driver: one invocation from the first clock reading to the exit status.
#ifndef TAVIK_CLI_DRIVER_H_
#define TAVIK_CLI_DRIVER_H_

// Carries out the command line `argv` (argc words, the program name first)
// and returns the exit status: 0 for a built-in text or a completed run, 1 for
// a refused command line or an input file that cannot be read, recognised or
// yields no route.
int runCommandLine(int argc, char** argv);

#endif  // TAVIK_CLI_DRIVER_H_
