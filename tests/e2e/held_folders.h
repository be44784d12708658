// The folders of real captures on which a scoring test asserts: those that
// have reached its mark once. A folder joins the list when it does and never
// leaves it; every other folder's figures are printed, not asserted.
#ifndef TAVIK_TESTS_E2E_HELD_FOLDERS_H_
#define TAVIK_TESTS_E2E_HELD_FOLDERS_H_

#include <set>
#include <string>

// The folders that tests/e2e/held_folders.txt lists under `score` (a line
// "score folder" each; '#' starts a comment).
std::set<std::string> heldFolders(const std::string& score);

#endif  // TAVIK_TESTS_E2E_HELD_FOLDERS_H_
