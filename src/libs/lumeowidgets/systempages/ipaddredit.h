#pragma once

#include "lumeowidgets_global.h"

#include <QFrame>
#include <QLineEdit>
#include <QList>

class QIntValidator;
class QLabel;

// One octet of an address editor: up to three digits 0..255; moves on to the next octet
// once the value cannot grow any further, or on a dot.
class LUMEOWIDGETS_EXPORT IpPartLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit IpPartLineEdit(QWidget *parent = nullptr);

    void setNextTabEdit(IpPartLineEdit *next) { m_nextTab = next; }
    IpPartLineEdit *nextTabEdit() const { return m_nextTab; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void text_edited(const QString &text);

private:
    void focusNext();

    IpPartLineEdit *m_nextTab = nullptr;
    // Entered by the typing advance and nothing typed since: the dot the operator types
    // next is the separator the advance already stood for.
    bool m_enteredByAdvance = false;
    QIntValidator *m_validator = nullptr;
};

// A dotted IPv4 address in four octet fields.
class LUMEOWIDGETS_EXPORT IpAddrEdit : public QFrame
{
    Q_OBJECT
public:
    explicit IpAddrEdit(QWidget *parent = nullptr);

    // A string that is not a dotted address empties all four fields.
    void settext(const QString &text);
    QString text() const;
    // The first octet then accepts 0..223 only.
    void setIPFirstSstrict();
    int getIndex(IpPartLineEdit *part) const;
    IpPartLineEdit *part(int index) const { return m_lineEdits.value(index); }

signals:
    void textchanged(const QString &text);
    void textedited(const QString &text);

private slots:
    void textchangedslot(const QString &text);
    void texteditedslot(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<IpPartLineEdit *> m_lineEdits;
    QList<QLabel *> m_dots;
    QIntValidator *m_firstValidator = nullptr;
};
