#pragma once

#include "bxwidgets_global.h"

#include <QWidget>

#include <array>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace Bx {
namespace Widgets {

// Title row of a frameless dialog: the title text and five title buttons. Dragging the
// bar moves its window. Owned by its dialog; GUI thread only.
class BXWIDGETS_EXPORT TitleBar : public QWidget
{
    Q_OBJECT
public:
    // Title buttons by index.
    enum Button { MenuButton = 0, MinimizeButton = 1, MaximizeButton = 2, RestoreButton = 3, CloseButton = 4 };
    static constexpr int kButtonCount = 5;
    static constexpr int kHeight = 36;

    explicit TitleBar(QWidget *parent = nullptr);

    // The bar's outer layout; callers set its margins.
    QVBoxLayout *getTitleVBarMainLayout() const;
    // Null for an index outside 0..4.
    QToolButton *titleButton(const int &index) const;
    void setTitleButtonIcon(const int &index, const QIcon &icon);
    void setTitleButtonVisible(const int &index, bool visible);

    void setTitle(const QString &title);
    QString title() const;
    void setMovable(bool movable);
    bool isMovable() const;

signals:
    // The close button was clicked: the dialog closes.
    void closed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QVBoxLayout *m_mainLayout = nullptr;
    QLabel *m_titleLabel = nullptr;
    std::array<QToolButton *, kButtonCount> m_buttons{};
    bool m_movable = true;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

} // namespace Widgets
} // namespace Bx
