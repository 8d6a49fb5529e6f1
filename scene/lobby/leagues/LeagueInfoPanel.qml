// The five leagues, how they work, and who won last week.
import QtQuick
import "../../controls"
import "../../controls/inputs"
import "../../controls/panels"
import "../../theme"

Popup {
    objectName: "leagueInfoPanelParent"
    cardName: "Panel_LeagueInfoPanel"
    cardWidth: 448
    title: "Leagues"

    ButtonRow {
        spacing: 8

        ListTab { id: overviewTab; objectName: "Button_Overview"; captionName: "Text_Overview"; caption: "Overview" }
        ListTab { id: infoTab; objectName: "Button_Info"; captionName: "Text_Info"; caption: "Info" }
        ListTab { id: resultTab; objectName: "Button_Result"; captionName: "Text_Result"; caption: "Result" }
    }
    Item {
        objectName: "Panel_TogglePanelsParent"
        width: parent.width
        height: 452

        Page {
            objectName: "Panel_Overview"
            visible: overviewTab.checked

            League { objectName: "Bronze"; picture: "league_bronze" }
            League { objectName: "Silver"; picture: "league_silver" }
            League { objectName: "Gold"; picture: "league_gold" }
            League { objectName: "Diamond"; picture: "league_diamond" }
            League { objectName: "King"; picture: "league_king" }
        }
        Page {
            objectName: "Panel_Info"
            visible: infoTab.checked

            Hint { picture: "emoji:🎲"; text: "Every online match earns you experience, and a win earns more." }
            Hint { picture: "league_gold"; text: "Experience raises your level, and your level decides your league." }
            Hint { picture: "coins_small"; text: "The coins you win during the week set your rank in the league." }
            Hint { picture: "emoji:🏆"; text: "When the week ends, the best players of each league get a prize." }
            Hint { picture: "emoji:📅"; text: "Then a new week begins, and everybody starts from nothing." }
        }
        Page {
            objectName: "Panel_Result"
            visible: resultTab.checked

            Caption { text: "Last week's winners" }
            RankingList {
                objectName: "LastWeek"
                height: 372
                noRecord: "Nobody won last week."

                Template { objectName: "Row"; CoinsRow {} }
            }
            Link { objectName: "Button_ContestWinners"; x: (parent.width - width) / 2; text: "Share & Earn winners" }
        }
    }

    component Page: Column { width: parent.width; spacing: 8 }

    component League: Well {
        property bool own: false
        property alias picture: badge.picture

        width: parent.width
        height: 84
        border { width: own ? 3 : 0; color: Theme.gold }

        Picture { id: badge; x: 12; y: 10; size: 64 }
        Label {
            objectName: "Text_LeagueName"
            x: 88
            y: 12
            width: 160
            height: 32
            size: Theme.large
            horizontalAlignment: Text.AlignLeft
        }
        Caption { id: levels; x: 88; y: 46; width: implicitWidth; height: 22; text: "Level " }
        Caption { objectName: "Text_Level"; anchors.left: levels.right; y: 46; width: 110; height: 22 }
        Caption { x: parent.width - 136; y: 16; width: 120; horizontalAlignment: Text.AlignRight; text: "Top prize" }
        PrizeAmount { x: parent.width - 146; y: 38; width: 104; height: 30; size: Theme.body + 2 }
    }

    component Hint: Fact { height: 84 }
}
