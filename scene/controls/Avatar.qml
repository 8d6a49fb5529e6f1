// A player's round picture in a ring. The picture is the child "RawImage_ProfilePic" unless it is named otherwise.
import QtQuick

Rectangle {
    property real size: 64
    property alias pictureName: face.objectName
    property alias picture: face.picture

    width: size
    height: size
    radius: size / 2
    color: "white"

    Picture {
        id: face
        objectName: "RawImage_ProfilePic"
        anchors.centerIn: parent
        size: parent.size - 2 * Math.max(2, Math.round(parent.size / 22))
        picture: "avatar_default"
    }
}
