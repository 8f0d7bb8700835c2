#pragma once

#include "stagedesk_global.h"

#include <QList>
#include <QString>
#include <QStringList>

// The transition effects 0..30 by name, their pictures and translated labels, and the
// capability lists that say which a device offers.
namespace EffectNames {

STAGEDESK_EXPORT QStringList names();
// Translated in the given context; entry n is the label of effect n.
STAGEDESK_EXPORT QStringList labels(const char *context);
// The label of n, or the translation of "Action" when the labels have no entry n.
STAGEDESK_EXPORT QString label(const QStringList &labels, int n, const char *context);
STAGEDESK_EXPORT QString iconPath(int n);
// "|"-separated decimals; empty parts and non-numbers read as 0.
STAGEDESK_EXPORT QList<int> parseList(const QString &text);

} // namespace EffectNames
