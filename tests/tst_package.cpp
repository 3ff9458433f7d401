// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the Debian package with CPack into a temporary directory and reads
// it back with dpkg-deb, without installing it: the file name, the control
// fields (Depends computed from the programs), the exact list of files with
// their owners and modes, and the unpacked tree: stripped programs that run,
// a desktop entry that starts the packaged game, the licence in the copyright
// file and in the AppStream metadata. Lintian, Debian's package checker,
// finds nothing to complain about.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

struct Run
{
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    bool ok() const { return finished && exitCode == 0; }
    QByteArray both() const { return out + err; }
};

// Runs a tool in the C locale, so that its output does not depend on the
// caller's language.
Run RunTool(const QString &program, const QStringList &arguments, int timeoutMs = 60000)
{
    Run run;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    run.finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The files of the package, each with the mode dpkg-deb -c shows.
struct PackagedFile
{
    const char *path;
    const char *mode;
};
const PackagedFile kFiles[] = {
    {"./usr/games/kulomat", "-rwxr-xr-x"},
    {"./usr/games/kulomat-odds", "-rwxr-xr-x"},
    {"./usr/share/applications/com.example.kulomat.desktop", "-rw-r--r--"},
    {"./usr/share/doc/kulomat/changelog.gz", "-rw-r--r--"},
    {"./usr/share/doc/kulomat/copyright", "-rw-r--r--"},
    {"./usr/share/doc/kulomat/README.md.gz", "-rw-r--r--"},
    {"./usr/share/icons/hicolor/128x128/apps/kulomat.png", "-rw-r--r--"},
    {"./usr/share/icons/hicolor/256x256/apps/kulomat.png", "-rw-r--r--"},
    {"./usr/share/icons/hicolor/32x32/apps/kulomat.png", "-rw-r--r--"},
    {"./usr/share/icons/hicolor/48x48/apps/kulomat.png", "-rw-r--r--"},
    {"./usr/share/icons/hicolor/64x64/apps/kulomat.png", "-rw-r--r--"},
    {"./usr/share/man/man6/kulomat-odds.6.gz", "-rw-r--r--"},
    {"./usr/share/man/man6/kulomat.6.gz", "-rw-r--r--"},
    {"./usr/share/metainfo/com.example.kulomat.metainfo.xml", "-rw-r--r--"},
};

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namedByPackageVersionAndArchitecture();
    void controlField_data();
    void controlField();
    void dependsComputedFromThePrograms();
    void dependsOnTheFontsOfTheLayoutAndOnNothingElse();
    void holdsExactlyTheseFilesOwnedByRoot();
    void directoriesAreOpenToAll();
    void programsStrippedAndRunning_data();
    void programsStrippedAndRunning();
    void desktopEntryStartsThePackagedGame();
    void copyrightGrantsTheGpl3OrLater();
    void metainfoNamesTheLicence();
    void lintianFindsNoErrorOrWarning();

private:
    QTemporaryDir m_work;
    QString m_deb;
    QString m_root;   // the package unpacked
    QString m_arch;
    QMap<QString, QString> m_control;
    QStringList m_listing;   // dpkg-deb -c, one line per member
};

void TestPackage::initTestCase()
{
    QVERIFY(m_work.isValid());
    for (const char *tool : {KULOMAT_CPACK, KULOMAT_DPKG, KULOMAT_DPKG_DEB, KULOMAT_FILE})
        QVERIFY2(QFileInfo(QString::fromUtf8(tool)).isExecutable(),
                 "cpack, dpkg, dpkg-deb or file not found at configure time (make deps)");
    const Run arch = RunTool(QStringLiteral(KULOMAT_DPKG), {QStringLiteral("--print-architecture")});
    QVERIFY2(arch.ok(), arch.both().constData());
    m_arch = QString::fromUtf8(arch.out).trimmed();

    // The same as `make package`, into a directory of the test's own.
    const QString out = m_work.filePath(QStringLiteral("out"));
    const Run cpack = RunTool(QStringLiteral(KULOMAT_CPACK),
                              {QStringLiteral("--config"), QStringLiteral(KULOMAT_BUILD_DIR "/CPackConfig.cmake"),
                               QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out},
                              180000);
    QVERIFY2(cpack.ok(), cpack.both().constData());
    const QStringList debs = QDir(out).entryList({QStringLiteral("*.deb")}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    m_deb = QDir(out).filePath(debs.first());

    const Run fields = RunTool(QStringLiteral(KULOMAT_DPKG_DEB), {QStringLiteral("--field"), m_deb});
    QVERIFY2(fields.ok(), fields.both().constData());
    QString last;
    for (const QString &line : QString::fromUtf8(fields.out).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u' ')) {
            m_control[last] += u'\n' + line;
            continue;
        }
        last = line.section(u':', 0, 0);
        m_control.insert(last, line.section(u':', 1).trimmed());
    }

    const Run contents = RunTool(QStringLiteral(KULOMAT_DPKG_DEB), {QStringLiteral("--contents"), m_deb});
    QVERIFY2(contents.ok(), contents.both().constData());
    m_listing = QString::fromUtf8(contents.out).split(u'\n', Qt::SkipEmptyParts);

    m_root = m_work.filePath(QStringLiteral("root"));
    const Run extract = RunTool(QStringLiteral(KULOMAT_DPKG_DEB), {QStringLiteral("--extract"), m_deb, m_root});
    QVERIFY2(extract.ok(), extract.both().constData());
}

void TestPackage::namedByPackageVersionAndArchitecture()
{
    // Version 0.7, as the about box shows it: "Kulomat v. 0.7".
    QCOMPARE(QFileInfo(m_deb).fileName(), QStringLiteral("kulomat_0.7_%1.deb").arg(m_arch));
}

void TestPackage::controlField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("package") << "Package" << "kulomat";
    QTest::newRow("version") << "Version" << "0.7";
    QTest::newRow("section") << "Section" << "games";
    QTest::newRow("priority") << "Priority" << "optional";
    QTest::newRow("maintainer") << "Maintainer" << "Kulomat developers <kulomat@example.com>";
    QTest::newRow("homepage") << "Homepage" << "https://www.example.com/brynzak/";
    // Qt's Wayland platform, with which the game runs natively on Wayland;
    // on X11 it is not needed.
    QTest::newRow("recommends") << "Recommends" << "qt6-wayland";
}

void TestPackage::controlField()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QCOMPARE(m_control.value(field), value);
}

void TestPackage::dependsComputedFromThePrograms()
{
    QCOMPARE(m_control.value(QStringLiteral("Architecture")), m_arch);
    // A one-line synopsis, then a longer text.
    const QString description = m_control.value(QStringLiteral("Description"));
    QCOMPARE(description.section(u'\n', 0, 0), QStringLiteral("Czech lottery games with play money"));
    QVERIFY2(description.count(u'\n') >= 3, qPrintable(description));

    // dpkg-shlibdeps names the packages of the libraries the programs link,
    // each with the least version that has the symbols they use.
    const QStringList depends = m_control.value(QStringLiteral("Depends")).split(QStringLiteral(", "));
    for (const QString &package : {QStringLiteral("libqt6widgets6"), QStringLiteral("libqt6gui6"),
                                   QStringLiteral("libqt6core6"), QStringLiteral("libc6")}) {
        static const QRegularExpression versioned(QStringLiteral("^\\S+ \\(>= [0-9][^)]*\\)$"));
        const auto it = std::find_if(depends.cbegin(), depends.cend(), [&](const QString &entry) {
            return entry.section(u' ', 0, 0) == package;
        });
        QVERIFY2(it != depends.cend(), qPrintable(package + QStringLiteral(" not in: ") + depends.join(u',')));
        QVERIFY2(versioned.match(*it).hasMatch(), qPrintable(*it));
    }
}

void TestPackage::dependsOnTheFontsOfTheLayoutAndOnNothingElse()
{
    // The windows are laid out for Liberation Sans and Mono and DejaVu Sans:
    // with DejaVu alone, "Šťastných 10" on its button loses its 0. Each font
    // package is named once, without a version.
    const QStringList depends = m_control.value(QStringLiteral("Depends")).split(QStringLiteral(", "));
    const QStringList fonts{QStringLiteral("fonts-liberation2"), QStringLiteral("fonts-dejavu-core")};
    for (const QString &font : fonts)
        QVERIFY2(depends.count(font) == 1, qPrintable(font + QStringLiteral(" not once in: ") + depends.join(u',')));

    // Everything else is what dpkg-shlibdeps finds: the package of a library
    // the programs link, each once, with the least version they need where
    // the library's packaging gives one (libxcb1's gives none).
    static const QRegularExpression library(QStringLiteral("^lib\\S+( \\(>= [0-9][^)]*\\))?$"));
    QStringList names;
    for (const QString &entry : depends) {
        names << entry.section(u' ', 0, 0);
        if (!fonts.contains(entry))
            QVERIFY2(library.match(entry).hasMatch(), qPrintable(entry));
    }
    names.removeDuplicates();
    QCOMPARE(names.size(), depends.size());
}

void TestPackage::holdsExactlyTheseFilesOwnedByRoot()
{
    QStringList files;
    QStringList expected;
    for (const PackagedFile &file : kFiles)
        expected << QStringLiteral("%1 root/root %2").arg(QLatin1String(file.mode), QLatin1String(file.path));
    // "-rw-r--r-- root/root 1234 2026-01-01 00:00 ./usr/..."
    static const QRegularExpression member(QStringLiteral("^(\\S+) (\\S+) +\\d+ \\S+ \\S+ (\\S+)$"));
    for (const QString &line : std::as_const(m_listing)) {
        const QRegularExpressionMatch match = member.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        if (!match.captured(1).startsWith(u'd'))
            files << match.captured(1) + u' ' + match.captured(2) + u' ' + match.captured(3);
    }
    files.sort();
    expected.sort();
    QCOMPARE(files, expected);
}

void TestPackage::directoriesAreOpenToAll()
{
    int directories = 0;
    for (const QString &line : std::as_const(m_listing)) {
        if (!line.startsWith(u'd'))
            continue;
        ++directories;
        QVERIFY2(line.startsWith(QStringLiteral("drwxr-xr-x root/root ")), qPrintable(line));
    }
    // ./usr/games needs ./, ./usr and ./usr/games at least.
    QVERIFY(directories >= 3);
}

void TestPackage::programsStrippedAndRunning_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("game") << "kulomat";
    QTest::newRow("odds") << "kulomat-odds";
}

void TestPackage::programsStrippedAndRunning()
{
    QFETCH(QString, program);
    const QString path = m_root + QStringLiteral("/usr/games/") + program;
    const Run file = RunTool(QStringLiteral(KULOMAT_FILE), {QStringLiteral("-b"), path});
    QVERIFY2(file.ok(), file.both().constData());
    const QString kind = QString::fromUtf8(file.out).trimmed();
    QVERIFY2(kind.startsWith(QStringLiteral("ELF ")), qPrintable(kind));
    QVERIFY2(kind.endsWith(QStringLiteral(", stripped")), qPrintable(kind));
    // The build itself keeps its debugging information.
    const Run built = RunTool(QStringLiteral(KULOMAT_FILE), {QStringLiteral("-b"), QStringLiteral(KULOMAT_BUILD_DIR "/") + program});
    QVERIFY2(built.ok(), built.both().constData());
    QVERIFY2(QString::fromUtf8(built.out).trimmed().endsWith(QStringLiteral(", not stripped")), built.out.constData());

    if (program == QLatin1String("kulomat-odds")) {
        // The stripped program still runs and tells the package's version.
        const Run version = RunTool(path, {QStringLiteral("--version")});
        QVERIFY2(version.ok(), version.both().constData());
        QCOMPARE(QString::fromUtf8(version.out).trimmed(), QStringLiteral("kulomat-odds 0.7"));
    }
}

void TestPackage::desktopEntryStartsThePackagedGame()
{
    QFile entry(m_root + QStringLiteral("/usr/share/applications/com.example.kulomat.desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
    QVERIFY2(lines.contains(QStringLiteral("Exec=/usr/games/kulomat")), qPrintable(lines.join(u'\n')));
    QVERIFY(QFileInfo(m_root + QStringLiteral("/usr/games/kulomat")).isExecutable());
}

void TestPackage::copyrightGrantsTheGpl3OrLater()
{
    // The machine-readable copyright puts every file under GPL-3+ except the
    // AppStream metadata, and refers to the licence's full text on Debian.
    QFile file(m_root + QStringLiteral("/usr/share/doc/kulomat/copyright"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.startsWith(QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\n\nFiles: *\nCopyright: 2026 The Kulomat developers\nLicense: GPL-3+\n")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\n\nLicense: GPL-3+\n This program is free software")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral(" License version 3 can be found in \"/usr/share/common-licenses/GPL-3\".")),
             qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("All rights reserved")), qPrintable(text));
}

void TestPackage::metainfoNamesTheLicence()
{
    QFile file(m_root + QStringLiteral("/usr/share/metainfo/com.example.kulomat.metainfo.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString xml = QString::fromUtf8(file.readAll());
    QVERIFY2(xml.contains(QStringLiteral("<project_license>GPL-3.0-or-later</project_license>")), qPrintable(xml));
    QVERIFY2(xml.contains(QStringLiteral("<metadata_license>CC0-1.0</metadata_license>")), qPrintable(xml));
}

void TestPackage::lintianFindsNoErrorOrWarning()
{
    const QString lintian = QStringLiteral(KULOMAT_LINTIAN);
    QVERIFY2(QFileInfo(lintian).isExecutable(), "lintian not found at configure time (make deps)");
    // No user or system configuration and no overrides. Run as root,
    // lintian only adds a remark on its error channel. Errors and warnings
    // both fail its exit status; its output is checked as well, one tag a
    // line, so that a failure names the tag.
    const Run run = RunTool(lintian,
                            {QStringLiteral("--no-cfg"), QStringLiteral("--no-override"),
                             QStringLiteral("--fail-on"), QStringLiteral("error,warning"), m_deb},
                            240000);
    QVERIFY2(run.finished, "lintian did not finish");
    static const QRegularExpression tag(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption);
    QVERIFY2(!QString::fromUtf8(run.out).contains(tag), run.both().constData());
    QVERIFY2(run.exitCode == 0, run.both().constData());
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
