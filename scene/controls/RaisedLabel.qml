// Text that stands out from a bright ground.
import QtQuick
import "../theme"

Label {
    style: Text.Raised
    styleColor: Theme.shadow
}
