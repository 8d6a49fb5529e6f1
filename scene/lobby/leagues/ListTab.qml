// A tab of the league panels. Its page shows while it is checked.
import QtQuick
import "../../controls/inputs"
import "../../theme"

Tab {
    dimColor: Theme.dimLeagueTab
}
