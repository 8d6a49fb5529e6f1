// The groups of figures, and the table that they are printed in. docs/performance.md says what each figure means.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

void MeasureStart();
void MeasureLobby();
void MeasureOfflineMatch();
void MeasureOnlineMatch();
void MeasureHeadless();
void MeasureGrowth();

// For the game's log, which would break up the table.
inline void PrintNothing(LogLevel, const std::string&) {}
void PrintHeading();
void PrintFigure(std::string_view what, double measured, double bound, std::string_view unit,
                 const std::string& remark = "");

// `share` runs from 0, the least, to 1, the greatest.
double Percentile(std::vector<double> values, double share);
double ResidentMegabytes();
// With one decimal.
std::string Rounded(double number);
