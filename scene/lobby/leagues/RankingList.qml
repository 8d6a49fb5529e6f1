// Players by the coins they have won. Its child is the `Template` of a row, named "Row".
import QtQuick
import "../../social"

PersonList {
    id: list

    property alias noRecord: nobody.text
    // Why the list is empty, when that is not for want of players.
    property alias otherwise: reason.text

    rowsName: "Rows"
    note: [
        EmptyNote { id: nobody; objectName: "Text_NoRecord"; picture: "emoji:🏆" },
        EmptyNote { id: reason; visible: list.empty && !nobody.visible; picture: "emoji:🌐" }
    ]
}
