#include "report/change_page.h"

#include <algorithm>
#include <cctype>

#include "report/html_page.h"
#include "report/markdown_page.h"

std::unique_ptr<ChangePage> makeChangePage(std::string_view path) {
  size_t dot = path.rfind('.');
  std::string extension(dot == std::string_view::npos ? "" : path.substr(dot + 1));
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "html" || extension == "htm") return makeHtmlPage();
  if (extension == "md") return makeMarkdownPage();
  return nullptr;
}

DeviceSummary summaryOf(std::string device, std::string captures, const RouteChanges& changes) {
  DeviceSummary summary;
  summary.device = std::move(device);
  summary.captures = std::move(captures);
  summary.tables = changes.tables;
  for (const TableSummary& t : changes.tables) {
    summary.added += t.added;
    summary.removed += t.removed;
    summary.changed += t.changed;
    summary.unchanged += t.unchanged;
  }
  return summary;
}
