// The picker of the user's country.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Popup {
    id: picker

    property Item chosenRow
    // Until then every row stands at the top.
    property bool laidOut: false

    function scrollToChosen() {
        rows.forceLayout()
        const centred = chosenRow.y + (chosenRow.height - list.height) / 2
        list.contentY = Math.max(0, Math.min(centred, rows.height - list.height))
        laidOut = true
    }

    objectName: "editCountryDetailsPanelParent"
    cardName: "Panel_EditCountry"
    title: "Country"
    onVisibleChanged: if (visible && chosenRow) scrollToChosen()

    Rectangle {
        objectName: "selectedCountryDetailsParent"
        width: parent.width
        height: 64
        radius: Theme.radius
        color: Theme.cream

        Picture { objectName: "Image_CountryFlag"; x: 14; y: 8; size: 48 }
        Name { x: 74; width: parent.width - 88; size: Theme.large; color: Theme.ink }
    }
    Well {
        width: parent.width
        height: 452

        ScrollList {
            id: list
            anchors { fill: parent; topMargin: 6; bottomMargin: 6 }

            Column {
                id: rows
                objectName: "Countries"
                x: 6
                width: parent.width - 12

                Template {
                    objectName: "Row"

                    Tappable {
                        id: row

                        property bool checked: false

                        width: parent.width
                        height: 52
                        onCheckedChanged: if (checked) picker.chosenRow = row

                        // A flag is drawn only once it scrolls into view.
                        Picture {
                            objectName: "Image_CountryFlag"
                            x: 10
                            y: 8
                            size: 36
                            visible: picker.laidOut && row.y + row.height > list.contentY
                                     && row.y < list.contentY + list.height
                        }
                        Name { x: 58; width: 256 }
                    }
                }
            }
            // The mark of the chosen row.
            Rectangle {
                z: -1
                x: rows.x
                y: picker.chosenRow?.y ?? 0
                width: rows.width
                height: 52
                radius: Theme.radius - 4
                color: Theme.green

                Picture {
                    objectName: "selectedCountryRightIconObject"
                    x: parent.width - 40
                    y: 13
                    size: 26
                    picture: "icon_check"
                }
            }
        }
    }
    MainButton { objectName: "Button_Save"; text: "Save" }

    component Name: Label {
        objectName: "Text_CountryName"
        height: parent.height
        horizontalAlignment: Text.AlignLeft
    }
}
