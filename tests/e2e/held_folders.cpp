#include "e2e/held_folders.h"

#include <fstream>
#include <sstream>

std::set<std::string> heldFolders(const std::string& score) {
  std::ifstream in(std::string(TAVIK_TESTS_DIR) + "/e2e/held_folders.txt");
  std::set<std::string> folders;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string name, folder;
    if (words >> name >> folder && name == score) folders.insert(folder);
  }
  return folders;
}
