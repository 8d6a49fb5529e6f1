// The countries of Qt's locale data, with emoji for flags.
#include <QLocale>
#include <algorithm>

#include "platform/desktop/services/desktop_services.h"
#include "platform/services/countries.h"

namespace {

// Continents and the world have numbers for codes; these two regions have letters.
bool IsCountry(QLocale::Territory territory) {
  const bool isRegion = territory == QLocale::EuropeanUnion || territory == QLocale::OutlyingOceania;
  return !isRegion && QLocale::territoryToCode(territory).size() == 2;
}

// A flag is its country's code, written in regional indicator letters.
std::string FlagOf(const QString& code) {
  constexpr char32_t kIndicatorA = 0x1F1E6;
  std::u32string flag;
  for (const QChar letter : code) flag += kIndicatorA + (letter.unicode() - u'A');
  return "emoji:" + QString::fromStdU32String(flag).toStdString();
}

class DesktopCountries : public Countries {
 public:
  std::vector<CountryDetail> List() const override {
    std::vector<CountryDetail> countries;
    for (int number = QLocale::AnyTerritory + 1; number <= QLocale::LastTerritory; ++number) {
      const auto territory = static_cast<QLocale::Territory>(number);
      if (!IsCountry(territory)) continue;
      const QString code = QLocale::territoryToCode(territory);
      countries.push_back({QLocale::territoryToString(territory).toStdString(), code.toStdString(), FlagOf(code)});
    }
    std::ranges::sort(countries, {}, &CountryDetail::countryName);
    return countries;
  }
};

}  // namespace

std::shared_ptr<void> MakeDesktopCountries(const DesktopOptions&) { return std::make_shared<DesktopCountries>(); }
