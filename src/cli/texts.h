// The built-in texts: program name, version, help text and change log.
#ifndef TAVIK_CLI_TEXTS_H_
#define TAVIK_CLI_TEXTS_H_

#include <string>

extern const std::string strProgName;
extern const std::string strVersion;
extern const std::string strCompileDate;
// The manual page, built at start-up with the program name before each piece.
extern const std::string strHelp;
extern const std::string strChangeLog;

// Prints an empty line, the help text and an empty line.
void printHelp();

// Prints an empty line and "Version: <version>, Compiled on <date>".
void printVersion();

// Prints the change log as it stands, with no line end added.
void printChangeLog();

#endif  // TAVIK_CLI_TEXTS_H_
