/*
 * Shows a country's flag and name on the profile and runs the picker that changes it. Codes go
 * through one lookup that falls back to the global entry, so there is something to draw for an
 * unknown code too. A tap on a row moves the highlight, fills the preview and decides whether Save
 * can be pressed; Save itself only sends a request. The chosen code is shared state: the row to
 * switch off is found by it, so it may change only after the highlight has moved.
 */
#include "lobby/profile/country_details_manager.h"

#include <algorithm>

#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"

namespace {

const std::string& OwnCountryCode() { return MultiPlayerManager::instance->myData.userCountryCode; }

void ShowCountry(const Node& holder, const CountryDetail& country) {
  holder.Find("Image_CountryFlag").SetPicture(country.countryFlag);
  holder.Find("Text_CountryName").SetText(country.countryName);
}

}  // namespace

CountryDetailsManager::CountryDetailsManager()
    : countryOnProfile_(
          UIManager::instance->playerProfileInfoPanel.Find("Panel_ProfileInfo/Image_CountryDetailParent")),
      editCountryDetailsPanelParent(UIManager::PanelNamed("editCountryDetailsPanelParent")) {
  countryOnProfile_.Find("Button_EditCountryDetails").BindTap([this] { OpenEditCountryDetailsPanel(); });
  saveButtonRef.BindTap([this] { SaveUpdatedCountryDetailsData(); });
  // The user's own profile lies under the picker, and must not go on showing a country that has been replaced.
  UIManager::instance->SetPanelRules(editCountryDetailsPanelParent, {.closedAlone = [this] {
                                       SetCountryDetailsOnUserProfilePanel(OwnCountryCode());
                                     }});
}

std::vector<CountryDetail> CountryDetailsManager::ListCountries() {
  std::vector<CountryDetail> countries = Countries::instance->List();
  // CountryOf returns the front entry for an unknown code, so this one must stay first. It also
  // keeps the list from ever being empty.
  countries.insert(countries.begin(), {"Global", GLOBAL_COUNTRY_KEY, "emoji:🌍"});
  return countries;
}

const CountryDetail& CountryDetailsManager::CountryOf(const std::string& countryCode) const {
  const auto country = std::ranges::find(countryDetailsList, countryCode, &CountryDetail::countryCode);
  if (country != countryDetailsList.end()) return *country;
  Log::Debug("CURRENT SELECTED COUNTRY OBJECT IS NULL BECAUSE DIDN'T FIND OBJECT AS PASSED COUNTRY CODE");
  return countryDetailsList.front();
}

void CountryDetailsManager::SetCountryDetailsOnUserProfilePanel(const std::string& countryCode) const {
  ShowCountry(countryOnProfile_, CountryOf(countryCode));
}

void CountryDetailsManager::OpenEditCountryDetailsPanel() {
  UIManager& ui = *UIManager::instance;
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;
  // Most runs never open the picker, so its rows are not made at the start.
  if (rows_.Clones().empty()) GetImageSpriteFromCountryListAndSetItToCountryDetailsPanel();
  // Starts from the user's own country on each opening, so a choice left unsaved earlier is not
  // carried over. The rows must exist by now, since the selection looks them up by code.
  SelectCountryFromEditCountryDetailsPanel(OwnCountryCode());
  ui.OpenPanel(editCountryDetailsPanelParent);
}

void CountryDetailsManager::GetImageSpriteFromCountryListAndSetItToCountryDetailsPanel() {
  const Node rowTemplate = rows_.Find("Row");
  for (const CountryDetail& country : countryDetailsList) {
    const Node row = rowTemplate.Clone(country.countryCode);
    ShowCountry(row, country);
    // The captured reference stays valid because the list is a constant member, not resized after
    // construction.
    row.BindTap([this, &country] { SelectCountryFromEditCountryDetailsPanel(country.countryCode); });
  }
}

void CountryDetailsManager::SelectCountryFromEditCountryDetailsPanel(const std::string& countryCode) {
  const CountryDetail& country = CountryOf(countryCode);
  // The old row goes off before the new one goes on: tapping the selected row again leaves it on,
  // where the reverse order would switch it off.
  rows_.Child(selectedCountryCode).SetOn(false);
  rows_.Child(country.countryCode).SetOn(true);
  SetSelectedCountryDetailsFromEditCountryDetailsPanel(country);
}

void CountryDetailsManager::SetSelectedCountryDetailsFromEditCountryDetailsPanel(const CountryDetail& country) {
  ShowCountry(selectedCountryDetailsParent, country);
  selectedCountryCode = country.countryCode;
  // Must follow the assignment above, because the comparison reads the stored code.
  saveButtonRef.SetInteractable(!CheckIsCurrentAndSelectedCountryAreSameOrNot());
}

bool CountryDetailsManager::CheckIsCurrentAndSelectedCountryAreSameOrNot() const {
  const bool isSame = selectedCountryCode == OwnCountryCode();
  if (isSame) Log::Debug("SAME CURRENT COUNTRY CODE SO INTERACTABLE FALSE SAVE BUTTON");
  return isSame;
}

void CountryDetailsManager::SaveUpdatedCountryDetailsData() const {
  if (!UIManager::instance->CheckIsUserConnectedToInternetAndServer(true)) return;
  MultiPlayerManager::instance->RequestUpdateCountry(selectedCountryCode);
}
