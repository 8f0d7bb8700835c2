#pragma once

#include "lumeowidgets_global.h"

#include <QLabel>

// A label whose right-click menu copies a stored text (a link) to the clipboard.
class LUMEOWIDGETS_EXPORT CLabelContextMenu : public QLabel
{
    Q_OBJECT
public:
    explicit CLabelContextMenu(QWidget *parent = nullptr);

    void setCopyContentText(const QString &text);
    QString copyContentText() const { return m_copyContentText; }

public slots:
    void slot_copyText();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString m_copyContentText;
};
