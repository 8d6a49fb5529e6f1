/*
 * Prints the table of figures to standard output and works out the numbers that go into it. The
 * heading and the figures pass through the same row printer, which is what keeps their columns in
 * line.
 */
#include "figures.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "platform/text.h"

namespace {

void PrintRow(std::string_view what, std::string_view measured, std::string_view bound, std::string_view verdict,
              std::string_view remark) {
  std::cout << std::left << std::setw(46) << what << std::right << std::setw(10) << measured << std::setw(10) << bound
            << std::setw(8) << verdict << "  " << remark << std::endl;
}

}  // namespace

void PrintHeading() { PrintRow("what", "measured", "bound", "", ""); }

void PrintFigure(std::string_view what, double measured, double bound, std::string_view unit,
                 const std::string& remark) {
  PrintRow(what, Concat(Rounded(measured), ' ', unit), Concat(bound, ' ', unit), measured <= bound ? "met" : "MISSED",
           remark);
}

// Sorts its own copy, and needs at least one value. The rank is rounded up: of 10 values, a share
// of 0.5 gives ceil(4.5) = 5, the sixth smallest.
double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<size_t>(std::ceil(share * static_cast<double>(values.size() - 1))));
}

double ResidentMegabytes() {
  double mappedPages = 0;
  double residentPages = 0;
  // The first two fields of statm count pages, hence the page size below.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * getpagesize() / 1e6;
}

std::string Rounded(double number) {
  return (std::ostringstream() << std::fixed << std::setprecision(1) << number).str();
}
