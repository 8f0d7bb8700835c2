#pragma once

#include "modalanswer.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace SystemTest {

// Every text a modal box showed, in one string, for "the operator saw ..." checks.
inline QString shown(const LumeoTest::ModalAnswer &answer, int i = 0)
{
    return answer.texts(i).join(QLatin1Char('\n'));
}

} // namespace SystemTest
