// The widget tests' fixture: a fresh folder for the settings file, a built
// main window, and recorders in place of the error box and the system sound.
#pragma once

#include "Unit1.h"
#include "boundary.h"
#include "platform.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

// Readable failure messages for Qt strings.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']'; }
QT_END_NAMESPACE

namespace plenora::testing {

class Recorders {
public:
    Recorders()
    {
        previousShower_ = setErrorShower([this](const QString &text) { errors << text; });
        previousBeeper_ = platform::setBeeper([this] { ++beeps; });
        previousOpener_ = platform::setUrlOpener([this](const QUrl &url) { opened << url; });
    }
    ~Recorders()
    {
        setErrorShower(previousShower_);
        platform::setBeeper(previousBeeper_);
        platform::setUrlOpener(previousOpener_);
    }

    QStringList errors;
    int beeps = 0;
    QList<QUrl> opened;

private:
    ErrorShower previousShower_;
    std::function<void()> previousBeeper_;
    std::function<void(const QUrl &)> previousOpener_;
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        recorders = std::make_unique<Recorders>();
    }
    void TearDown() override
    {
        form.reset();
        recorders.reset();
    }

    // Builds the window; `create` runs the creation handler as start-up does.
    TForm1 &makeForm(bool create = true) { return makeFormAt(dir.filePath(QStringLiteral("Plenora.ini")), create); }
    // The same with the settings file elsewhere, as start-up may decide.
    TForm1 &makeFormAt(const QString &settingsPath, bool create = true)
    {
        form = std::make_unique<TForm1>(settingsPath);
        if (create)
            form->create();
        return *form;
    }

    std::filesystem::path iniPath() const { return dir.filePath(QStringLiteral("Plenora.ini")).toStdString(); }
    void writeIni(const std::string &text) const { std::ofstream(iniPath(), std::ios::binary | std::ios::out) << text; }
    std::string readIni() const
    {
        std::ifstream in(iniPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    QStringList texts() const
    {
        QStringList out;
        for (int tag = 1; tag <= 11; ++tag)
            out << form->weightField(tag)->text();
        return out;
    }

    QTemporaryDir dir;
    std::unique_ptr<Recorders> recorders;
    std::unique_ptr<TForm1> form;
};

} // namespace plenora::testing
