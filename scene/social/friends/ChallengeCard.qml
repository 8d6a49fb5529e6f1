// A challenge with its terms and the two answers, as a pop-up or as a row.
import QtQuick
import ".."
import "../../controls"
import "../../theme"

PersonRow {
    property alias headingName: heading.objectName

    buttons: [
        IconButton { objectName: "Button_AcceptRequest"; size: 48; color: Theme.green; picture: "icon_check" },
        IconButton { objectName: "Button_RejectRequest"; size: 48; color: Theme.red; picture: "icon_close" }
    ]

    RowText {
        id: heading
        size: Theme.body - 2
        wrapMode: Text.Wrap
        fontSizeMode: Text.FixedSize
        maximumLineCount: 3
    }
    RowText { objectName: "Text_BetAmount"; color: Theme.offlineInk }
    RowText { objectName: "Text_GamePlayMode"; color: Theme.mutedInk }
}
