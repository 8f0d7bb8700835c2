/*
 * Constant strings for configuration files, paths and the interface languages. The languages come
 * in two groups paired by suffix: the translation file and the name to display. The using
 * directive at the end lets an including file write the constants without the namespace.
 */
#pragma once

#include <QString>

// File, folder and language names shared by the desktop's libraries and plug-ins: every
// one that includes this header carries the same values.
namespace SystemConfig {

inline const QString SYS_CONFIG_FILE_NAME = QStringLiteral("config.cfg");
// Begins with a slash, so it joins directly to a folder path that has none at its end.
inline const QString SYS_CONFIG_DEVICES_PATH = QStringLiteral("/Devices");
inline const QString SYS_LANGUAGE_CFG_NAME = QStringLiteral("Language.ini");
inline const QString SYS_DEVICE_CFG_NAME = QStringLiteral("DeviceUpdate.ini");
inline const QString PELL_CORVANE_PATHNAME = QStringLiteral("/PellCorvane/Server/Server/Corvane.app");

inline const QString SYS_LANG_ZH_CN_FILE = QStringLiteral("zh_CN.qm");
inline const QString SYS_LANG_EN_FILE = QStringLiteral("en.qm");
inline const QString SYS_LANG_FR_FILE = QStringLiteral("fr.qm");
inline const QString SYS_LANG_DE_FILE = QStringLiteral("de.qm");
inline const QString SYS_LANG_ES_FILE = QStringLiteral("es.qm");
inline const QString SYS_LANG_RU_FILE = QStringLiteral("ru.qm");
inline const QString SYS_LANG_PT_FILE = QStringLiteral("pt.qm");
inline const QString SYS_LANG_FA_FILE = QStringLiteral("fa.qm");

// The code in brackets is not always the file's stem: "zh-cn" here goes with zh_CN.qm, so neither
// can be cut out of the other.
inline const QString SYS_LANG_ZH_CN = QString::fromUtf8("中文(zh-cn)");
inline const QString SYS_LANG_EN = QString::fromUtf8("English(en)");
inline const QString SYS_LANG_FR = QString::fromUtf8("français(fr)");
inline const QString SYS_LANG_DE = QString::fromUtf8("Deutsch(de)");
inline const QString SYS_LANG_ES = QString::fromUtf8("Español(es)");
inline const QString SYS_LANG_RU = QString::fromUtf8("русский(ru)");
inline const QString SYS_LANG_PT = QString::fromUtf8("Portugués(pt)");
inline const QString SYS_LANG_FA = QString::fromUtf8("Persa(fa)");

} // namespace SystemConfig

using namespace SystemConfig;
