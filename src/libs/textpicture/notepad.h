#pragma once

#include "textpicture_global.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCharFormat>

class Config;

// The plain-text edit for text opened from a file: a gutter with line numbers and
// structure markers, settings-driven font, tabs and indenting, search and replace,
// go-to-line and case conversion. Each block carries a state word describing its place
// in a parenthesised, semicolon-terminated structure (see setBlockState).
// The settings are not owned and must outlive the edit. GUI thread only.
class TEXTPICTURE_EXPORT NotePad : public QPlainTextEdit
{
    Q_OBJECT
public:
    // Bits of the block state word; the depth (or with PlainLine the column) sits
    // from bit 8 up.
    enum BlockStateBits {
        ClosesForm = 0x01,
        OpensForm = 0x02,
        InString = 0x04,
        Semicolon = 0x08,
        Continuation = 0x10,
        Kept = 0x20,
        PlainLine = 0x40,
        Repaint = 0x80,
    };
    static constexpr int kDepthShift = 8;

    NotePad(Config *settings, QWidget *parent = nullptr);
    ~NotePad() override;

    void setTextCharFormat(const QTextCharFormat &format);
    int setBlockState(QTextBlock &block);
    QTextBlock findBlockByY(int y);
    void convertCase(bool toUpper);
    QWidget *gutter() const { return m_gutter; }
    int digitCount() const { return m_digitCount; }

public slots:
    bool search(QString text, bool backward, bool matchCase, bool regExp);
    void replace(QString text, QString replacement, bool backward, bool matchCase, bool regExp);
    // Replaces every match from the start; false for an empty search text.
    bool replaceAll(QString text, QString replacement, bool matchCase, bool regExp);
    void gotoLine(int lineNumber);

private slots:
    void deleteSelected();
    void toUpperCase();
    void toLowerCase();
    void blockCountChanged(int count);
    void contentsChange(int from, int removed, int added);
    void ensureCursorVisible();
    void reconfig(int flags);
    void reconfig();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void extraAreaPaintEvent();
    void extraAreaMouseEvent(QMouseEvent *event);
    void layoutGutter();
    QTextCursor find(const QString &text, const QTextCursor &from, bool backward, bool matchCase, bool regExp) const;

    QTextBlock m_hoveredBlock;
    QTextCharFormat m_typingFormat;
    QWidget *m_gutter = nullptr;
    int m_digitCount = 2;
    int m_numberWidth = 0;
    int m_markerSize = 9;
    int m_markerOffset = 4;
    int m_strokeLength = 3;
    Config *m_settings = nullptr;
};
