#pragma once

#include "inputfilechooser.h"

#include <QStringList>

// Answers the input pages' file questions with the given paths, in order, while it lives;
// a null string is a cancelled dialog. Records the filters asked with.
class ChooserAnswer : public InputFileChooser
{
public:
    explicit ChooserAnswer(QStringList answers) : m_answers(std::move(answers)) { InputFileChooser::setInstance(this); }
    ~ChooserAnswer() override { InputFileChooser::setInstance(nullptr); }
    QString openFileName(QWidget *, const QString &, const QString &filter) override
    {
        filters << filter;
        return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    }
    QStringList filters;

private:
    QStringList m_answers;
};
