#pragma once

// Records, kinds and constants of the device tree list. The signal tree's header comes
// along: the drag picture lives in that library's resources.
#include "devicedrawer_global.h"

#include <signaldrawerdefine.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

enum DeviceTreeRootItemType : int { DeviceRootItem = 0, CombineRootItem = 1, OneControlOverRootItem = 2 };

// One row of the device tree. pUserToken is the caller's device or group record; the
// tree reads it only when it completes a drag.
struct DEVICEDRAWER_EXPORT st_NodeInfoDevice
{
    bool operator==(const st_NodeInfoDevice &other) const;
    bool operator!=(const st_NodeInfoDevice &other) const { return !(*this == other); }
    // Map order: by the key text (names joined, iType, cDeviceType, online digit).
    bool operator<(const st_NodeInfoDevice &other) const;
    QString keyString() const;

    QStringList strNodeName;
    quintptr pUserData = 0;
    bool isOnline = false;
    quint8 cDeviceType = 0;
    QList<bool> showOpBtn;
    int iType = 0;
    void *pUserToken = nullptr;
    // The device's last read stopped: the row says so until a read succeeds.
    bool isNotRead = false;
};

namespace DeviceDrawerControlStyle {
static const QString strOnlineBtnStyle = QStringLiteral("background:rgb(47,195,123);border-radius:2px;");
static const QString strOfflineBtnStyle = QStringLiteral("background:rgb(153,153,153);border-radius:2px;");
#define DEVICEDRAWER_ROOT_STYLE(root, label) \
    "#RootItem{" root "}QLabel{" label "}" \
    "QCheckBox{background:transparent;color:rgb(255,255,255);font-family:\"Helvetica\";}" \
    "QCheckBox::indicator:unchecked{border-image: url(:/rootitem/resource/rootitem/rootitem_checkbox_normal.png);}" \
    "QCheckBox::indicator:checked{border-image: url(:/rootitem/resource/rootitem/rootitem_checkbox_checked.png);}"
static const QString strRootItemStyle = QStringLiteral(DEVICEDRAWER_ROOT_STYLE(
    "background:rgb(68,72,79);border:none; border-radius:5px;", "color:rgb(230,230,230);font-family:\"Helvetica\";"));
static const QString strRootItemHorverStyle = QStringLiteral(DEVICEDRAWER_ROOT_STYLE(
    "background:rgb(79,84,92);border:none;border-radius:5px;",
    "color:rgb(230,230,230);font-family:\"Helvetica\"; border-radius:5px;"));
static const QString strRootItemPressedStyle = QStringLiteral(DEVICEDRAWER_ROOT_STYLE(
    "background:rgb(17,17,20);border:none; border-radius:5px;", "color:rgb(230,230,230);font-family:\"Helvetica\";"));
#undef DEVICEDRAWER_ROOT_STYLE
static const QString strRootItemLabelUpStyle = QStringLiteral("#m_qlUpper{color:rgb(230,230,230);font-family:\"Helvetica\";}");
static const QString strRootItemLabelUpOnlineStyle =
    QStringLiteral("#m_qlUpper{color:rgb(226,100,12);font-family:\"Helvetica\";}");
static const QString strRootItemLabelDownStyle = QStringLiteral("#m_qlDown{color:rgb(152,153,155);font-family:\"Helvetica\";}");
static const QString strSecondItemStyle = QStringLiteral(
    "#SecondItem{background:rgb(48,50,56);border-radius:2px;}QLabel{color:rgb(230,230,230);font:SimSun Arial;}");
static const QString strSecondItemHorverStyle = QStringLiteral(
    "#SecondItem{background:rgb(59,59,59);border-radius:2px;}QLabel{color:rgb(230,230,230);font:SimSun Arial;}");
static const QString strSecondItemPressedrStyle = QStringLiteral(
    "#SecondItem{background:rgb(51,51,51);border-radius:2px;}QLabel{color:rgb(230,230,230);font:SimSun Arial;}");
static const QString strDrawerStyle = QStringLiteral("#Drawer{background:rgb(48,50,56);}");
static const QString strDrawerContainerStyle = QStringLiteral("#DrawerContainer{background:rgb(48,50,56);}");
static const QString strListStyle = QStringLiteral("#TreeListFrame{background:rgb(48,50,56);}");
static const QString strEditBtnStyle = QStringLiteral(
    "QToolButton{border-image: url(:/operate/resource/operate/settings_normal.png);}"
    "QToolButton:horver{border-image: url(:/operate/resource/operate/settings_pressed.png);}");
static const QString strDeleteBtnStyle = QStringLiteral(
    "QToolButton{border-image: url(:/operate/resource/operate/delete_normal.png);}"
    "QToolButton:horver{border-image: url(:/operate/resource/operate/delete_pressed.png);}");
static const QString strRemoveBtnStyle = QStringLiteral(
    "QToolButton{border-image: url(:/operate/resource/operate/remove_normal.png);}"
    "QToolButton:horver{border-image: url(:/operate/resource/operate/remove_pressed.png);}");
static const QString strMoveOutBtnStyle = QStringLiteral(
    "QToolButton{border-image: url(:/operate/resource/operate/moveout_normal2x.png);}"
    "QToolButton:horver{border-image: url(:/operate/resource/operate/moveout_pressed2x.png);}");
} // namespace DeviceDrawerControlStyle

namespace DeviceDrawerControlBackImagePath {
static const QString strDragImagePath = QStringLiteral(":/rootitem/resource/rootitem/rootitem_drag_tip_new.png");
} // namespace DeviceDrawerControlBackImagePath

namespace DeviceDrawerOtherVariable {
static const QString strNewDeviceCombineName = QStringLiteral("Stitching");
} // namespace DeviceDrawerOtherVariable
