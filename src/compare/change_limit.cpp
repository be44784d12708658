#include "compare/change_limit.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

bool readChangeLimit(std::string_view text, ChangeLimit* limit, std::string* error) {
  bool share = !text.empty() && text.back() == '%';
  std::string number(share ? text.substr(0, text.size() - 1) : text);
  char* end = nullptr;
  double value = number.empty() ? -1 : std::strtod(number.c_str(), &end);
  bool digitsOnly = !number.empty() && number.find_first_not_of("0123456789.") == std::string::npos;
  if (!digitsOnly || end != number.c_str() + number.size() || value < 0 || (share && value > 100) ||
      (!share && number.find('.') != std::string::npos)) {
    std::ostringstream message;
    message << '"' << text
            << "\" is no limit: give a count of routes (\"20\") or a share of a table (\"5%\")";
    *error = message.str();
    return false;
  }
  limit->set = true;
  limit->share = share;
  limit->value = value;
  return true;
}

ChangeLimit changeLimitOf(const RunFlags& flags) {
  ChangeLimit limit;
  std::string error;
  if (!flags.changeLimit.empty()) readChangeLimit(flags.changeLimit, &limit, &error);
  limit.exceptCovered = flags.blExceptCovered;
  return limit;
}

std::vector<TableBeyond> tablesBeyond(const RouteChanges& changes, const ChangeLimit& limit) {
  std::vector<TableBeyond> beyond;
  if (!limit.set) return beyond;
  for (const TableSummary& t : changes.tables) {
    size_t removed = limit.exceptCovered ? t.removed - t.covered : t.removed;
    size_t changed = t.added + removed + t.changed;
    size_t before = t.removed + t.changed + t.unchanged;
    size_t routes = before != 0 ? before : t.added + t.changed + t.unchanged;
    bool over = limit.share ? routes != 0 && static_cast<double>(changed) * 100 >
                                                 limit.value * static_cast<double>(routes)
                            : static_cast<double>(changed) > limit.value;
    if (over) beyond.push_back({t.table, changed, routes});
  }
  return beyond;
}

std::string beyondText(const TableBeyond& table, const ChangeLimit& limit) {
  std::string text = std::to_string(table.changes) + " of " + std::to_string(table.routes) +
                     (table.routes == 1 ? " route" : " routes") + " changed";
  char figures[64];
  if (limit.share) {
    std::snprintf(figures, sizeof figures, " (%.1f%%), more than %g%%",
                  static_cast<double>(table.changes) * 100 / static_cast<double>(table.routes),
                  limit.value);
  } else {
    std::snprintf(figures, sizeof figures, ", more than %g", limit.value);
  }
  return text + figures;
}
