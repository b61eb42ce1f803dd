// List views: rows of column texts. Rows and columns are 0-based; the current row is property 35.
#pragma once
#include <string>
#include <vector>

#include "fw/ids.h"

namespace fw {

// Inserts a row before `row` (-1 or past the end = append) with the given column texts; returns the
// new row's index, -1 on failure.
int InsertRow(WindowId window, ControlId list, int row, const std::vector<std::string>& columns);
inline int AddRow(WindowId window, ControlId list, const std::vector<std::string>& columns) {
  return InsertRow(window, list, -1, columns);
}
int RowCount(WindowId window, ControlId list);
std::string GetCell(WindowId window, ControlId list, int row, int column);
void SetCell(WindowId window, ControlId list, int row, int column, const std::string& text);
void DeleteRow(WindowId window, ControlId list, int row);
void DeleteAllRows(WindowId window, ControlId list);
int ColumnCount(WindowId window, ControlId list);
// Adds a column at the end (the definition's columns exist from the start).
void AddColumn(WindowId window, ControlId list, const std::string& caption, int width);

}  // namespace fw
