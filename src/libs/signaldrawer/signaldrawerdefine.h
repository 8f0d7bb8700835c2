/*
 * Defines the node record that travels between callers and the rows, the two root kinds, and the
 * style sheets and picture paths for the widgets. The record is a value type: rows hold copies,
 * and the map in SignalDrawer::updateTreeList sorts by its operator<. The strings are static
 * constants in a header, so each source file that includes it gets its own set; compare them by
 * value, never by address.
 */
#pragma once

// Records, kinds and constants of the signal tree list.
#include "signaldrawer_global.h"

#include <inputsourcetype.h>

#include <QList>
#include <QString>
#include <QStringList>

// One row of the signal tree. The two handles belong to the caller and are never
// dereferenced here.
struct SIGNALDRAWER_EXPORT st_NodeInfoSignal
{
    st_NodeInfoSignal();
    st_NodeInfoSignal(const st_NodeInfoSignal &other);
    st_NodeInfoSignal &operator=(const st_NodeInfoSignal &other);

    // Every field equal.
    bool operator==(const st_NodeInfoSignal &other) const;
    // Built on operator==, so the two cannot disagree.
    bool operator!=(const st_NodeInfoSignal &other) const { return !(*this == other); }
    // Map order: by the key text (names joined, then iType, then the online digit).
    bool operator<(const st_NodeInfoSignal &other) const;
    // Covers names, iType and the online state and nothing else. Changing one of these in a node
    // changes its place in a map, so a map key has to be replaced, not edited.
    QString keyString() const;

    // In a child row, two entries are the upper and lower line, and a single entry is the upper
    // line alone. Any other count hides both.
    QStringList strNodeName;
    QString strSourceName;
    // Copies share the pointer, and operator== compares the address, not what lies behind it. The
    // caller has to keep the target alive for as long as it means to use it.
    void *pUserData;
    // Picks the normal or the disabled type picture in a child row and adds a 1 or 0 to the key
    // text.
    bool isOnline;
    // Read by position in a child row: edit, delete, capture, fourth. An empty list, the default,
    // leaves the row's flags as they are.
    QList<bool> showOpBtn;
    // Chooses the picture of a child row after a cast to EInputSourceType, and is part of the key
    // text. It is separate from eInputSourceType, and setting one does not update the other.
    int iType;
    void *pUserToken;
    // Counts for operator== but not for the map order.
    int iSignalGroupNo;
    EInputSourceType eInputSourceType;
    int iInputSourceNo;
};

// The underlying type is fixed to int. RootItem starts out as em_GroupRootControl.
enum em_SignalDrawerControlType : int { em_GroupRootControl = 0, em_SingleRootControl = 1 };

namespace SignalDrawerControlStyle {
static const QString strOnlineBtnStyle = QStringLiteral("background:rgb(47,195,123);border-radius:2px;");
static const QString strOfflineBtnStyle = QStringLiteral("background:rgb(102,102,102);border-radius:2px;");
// #RootItem matches a widget's objectName, not its class, so the background rule needs that name
// to be set, while the QLabel and QCheckBox rules go by class.
static const QString strRootItemStyle = QStringLiteral(
    "#RootItem{background:transparent;border:none}QLabel{color:rgb(230,230,230);}"
    "QCheckBox{background:transparent;color:rgb(255,255,255);}"
    "QCheckBox::indicator:unchecked{border-image: url(:/rootitem/resource/rootitem/rootitem_checkbox_normal.png);}"
    "QCheckBox::indicator:checked{border-image: url(:/rootitem/resource/rootitem/rootitem_checkbox_checked.png);}");
// Differs from the normal sheet in the #RootItem rule alone. The other rules are repeated because
// setStyleSheet replaces a widget's whole sheet instead of adding to it.
static const QString strRootItemHorverStyle = QStringLiteral(
    "#RootItem{background:rgb(79,84,92);border:none; border-radius:5px;}QLabel{color:rgb(230,230,230);}"
    "QCheckBox{background:transparent;color:rgb(255,255,255);}"
    "QCheckBox::indicator:unchecked{border-image: url(:/rootitem/resource/rootitem/rootitem_checkbox_normal.png);}"
    "QCheckBox::indicator:checked{border-image: url(:/rootitem/resource/rootitem/rootitem_checkbox_checked.png);}");
static const QString strRootItemPressedStyle = QStringLiteral(
    "#RootItem{background:rgb(36,38,40);border:none; border-radius:5px;}QLabel{color:rgb(230,230,230);}"
    "QCheckBox{background:transparent;color:rgb(255,255,255);}"
    "QCheckBox::indicator:unchecked{border-image: url(:/rootitem/resource/rootitem/rootitem_checkbox_normal.png);}"
    "QCheckBox::indicator:checked{border-image: url(:/rootitem/resource/rootitem/rootitem_checkbox_checked.png);}");
// The button frame is painted in the row's own colour here, while the hover and pressed sheets
// make it transparent so that the row's changed background shows through.
static const QString strSecondItemStyle = QStringLiteral(
    "#SecondItem{background:rgb(48,50,56);border-radius:2px;}#m_qfBtns{background:rgb(48,50,56);}QLabel{color:rgb(230,230,230);}");
static const QString strSecondItemHorverStyle = QStringLiteral(
    "#SecondItem{background:rgb(79,84,92);border-radius:2px;}#m_qfBtns{background:transparent;}QLabel{color:rgb(230,230,230);}");
static const QString strSecondItemPressedrStyle = QStringLiteral(
    "#SecondItem{background:rgb(22,23,25);border-radius:2px;}#m_qfBtns{background:transparent;}QLabel{color:rgb(230,230,230);}");
// Light grey text for the upper line; the online variant that follows selects the same label and
// differs in colour only.
static const QString strRootItemLabelUpStyle = QStringLiteral("#m_qlUpper{color:rgb(230,230,230);}");
static const QString strRootItemLabelUpOnlineStyle = QStringLiteral("#m_qlUpper{color:rgb(226,100,12);}");
static const QString strRootItemLabelDownStyle = QStringLiteral("#m_qlDown{color:rgb(152,153,155);}");
static const QString strSecondItemLabelUpStyle = QStringLiteral("#m_qlUperName{color:rgb(230,230,230);}");
static const QString strSecondItemLabelUpOnlineStyle = QStringLiteral("#m_qlUperName{color:rgb(226,100,12);}");
static const QString strSecondItemLabelDownStyle = QStringLiteral("#m_qlDownName{color:rgb(152,153,155);}");
static const QString strDrawerStyle = QStringLiteral("#Drawer{background:rgb(48,50,56);}");
static const QString strDrawerContainerStyle = QStringLiteral("#DrawerContainer{background:rgb(48,50,56);}");
static const QString strListStyle = QStringLiteral("#TreeListFrame{background:rgb(48,50,56);}");
// The :hover rule is the more specific of the two, so it wins while the mouse is over the button.
static const QString strEditBtnStyle = QStringLiteral(
    "QToolButton{border-image: url(:/operate/resource/operate/settings_normal.png);}"
    "QToolButton:hover{border-image: url(:/operate/resource/operate/settings_pressed.png);}");
static const QString strDeleteBtnStyle = QStringLiteral(
    "QToolButton{border-image: url(:/operate/resource/operate/delete_normal.png);}"
    "QToolButton:hover{border-image: url(:/operate/resource/operate/delete_pressed.png);}");
static const QString strDivideLineStyle = QStringLiteral("background:rgb(83,83,83);border-radius:0px;");
} // namespace SignalDrawerControlStyle

namespace SignalDrawerControlBackImagePath {
// Paths that begin with ":/" are read from Qt's compiled-in resources, not from disk. A path that
// matches no resource gives a null QPixmap without stopping the program.
static const QString strDragImagePath = QStringLiteral(":/rootitem/resource/rootitem/rootitem_drag_tip_new.png");
// The file argument must be a string literal, because the compiler joins it to the folder text.
// "DVI_normal_2x.png" becomes ":/signaltype/resource/signaltype/DVI_normal_2x.png". The macro
// brings its own semicolon, so the uses have none.
#define SIGNALDRAWER_TYPE_PICTURE(name, file) \
    static const QString name = QStringLiteral(":/signaltype/resource/signaltype/" file);
// Names come in pairs, normal and disabled, and SecondItem::imageForType picks between them. The
// file names do not follow one pattern: some end in "_2x", some in "2x" and the OPT ones in
// neither, so they are spelled out instead of built.
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeDVI, "DVI_normal_2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeDisableDVI, "DVI_disable_2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeHDMI, "HDMI_normal_2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeDisableHDMI, "HDMI_disable_2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeCVBS, "CVBS_normal_2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeDisableCVBS, "CVBS_disable_2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeDP, "DP_normal_2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeDisableDP, "DP_disable_2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeSDI, "SDI_normal_2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeDisableSDI, "SDI_disable_2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeUSB, "USB_normal_2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeDisableUSB, "USB_disable_2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeVGA, "VGA_normal_2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeDisableVGA, "VGA_disable_2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeWLan, "WLan_normal_2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeDisableWLan, "WLan_disable_2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeDVIMosic, "dvimosic_normal2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeDisableDVIMosic, "dvimosic_disable2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeUnKnow, "unknown_normal2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeDisableUnKnow, "unknown_disable2x.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeOPT, "OPT_normal.png")
SIGNALDRAWER_TYPE_PICTURE(strSignalTypeDisableOPT, "OPT_disable.png")
#undef SIGNALDRAWER_TYPE_PICTURE
} // namespace SignalDrawerControlBackImagePath

namespace SignalDrawerOtherVariable {
// A plain literal with no tr() around it, so the constant itself does not change with the
// language.
static const QString strNewDeviceCombineName = QStringLiteral("Stitching");
} // namespace SignalDrawerOtherVariable
