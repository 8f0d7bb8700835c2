// The tool's texts as an operator of the English UI reads them: the program installs the
// English catalogue, whose entries give the English words of the Chinese source texts.

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

class EnglishCatalogue : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_catalogue.load(QStringLiteral(LUMEO_TRANSLATIONS_DIR "/picturetool_en.qm")));
        QCoreApplication::installTranslator(&m_catalogue);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_catalogue); }

private:
    QTranslator m_catalogue;
};

const auto *const registered = ::testing::AddGlobalTestEnvironment(new EnglishCatalogue);

} // namespace
