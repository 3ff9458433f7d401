// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// UseUtf8WithoutALocale in a process of its own for each environment: the C
// library's character encoding afterwards, before and after Qt's application
// object is made, what it put into the environment, the languages it handed
// back, and that Qt says nothing.

#include "processrun.h"
#include "toolkit/utf8locale.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <langinfo.h>

namespace {

const char kChildOption[] = "--utf8-child";

QByteArray Variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? QByteArray(value) : QByteArrayLiteral("(unset)");
}

// The child: the program's own order, the call first and then the
// application object.
int RunChild(int argc, char **argv)
{
    const QStringList languages = UseUtf8WithoutALocale();
    std::printf("codeset=%s\n", nl_langinfo(CODESET));
    std::printf("LC_ALL=%s\n", Variable("LC_ALL").constData());
    std::printf("LC_CTYPE=%s\n", Variable("LC_CTYPE").constData());
    std::printf("languages=%s\n", languages.join(u':').toUtf8().constData());
    QCoreApplication application(argc, argv);
    std::printf("codeset with Qt=%s\n", nl_langinfo(CODESET));
    return 0;
}

QMap<QString, QString> Report(const QByteArray &out)
{
    QMap<QString, QString> report;
    for (const QByteArray &line : out.split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            report.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return report;
}

} // namespace

class TestUtf8Locale : public QObject
{
    Q_OBJECT
private slots:
    void utf8WhereNoLocaleServes_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("lcAll");      // LC_ALL afterwards
        QTest::addColumn<QString>("lcCtype");    // LC_CTYPE afterwards
        QTest::addColumn<bool>("czech");         // Czech the first language handed back

        const QString unset = QStringLiteral("(unset)");
        const QString utf8 = QStringLiteral("C.UTF-8");
        // Locales named but not installed (this machine has C.UTF-8 alone):
        // the C library stays in "C" for every category, so C.UTF-8 goes
        // into LC_ALL; the languages are still the ones named.
        QTest::newRow("LANG=cs") << QStringList{QStringLiteral("LANG=cs")} << utf8 << unset << true;
        QTest::newRow("LANG=cs_CZ.UTF-8, not installed")
            << QStringList{QStringLiteral("LANG=cs_CZ.UTF-8")} << utf8 << unset << true;
        QTest::newRow("LC_MESSAGES=cs_CZ.UTF-8, not installed")
            << QStringList{QStringLiteral("LC_MESSAGES=cs_CZ.UTF-8")} << utf8 << unset << true;
        // LC_ALL=C decides every category: C.UTF-8 replaces it there.
        QTest::newRow("LC_ALL=C") << QStringList{QStringLiteral("LC_ALL=C")} << utf8 << unset << false;
        QTest::newRow("LC_ALL=POSIX, LANG=cs_CZ.UTF-8")
            << QStringList{QStringLiteral("LC_ALL=POSIX"), QStringLiteral("LANG=cs_CZ.UTF-8")} << utf8 << unset
            << false;
        // The C locale by LANG or by nothing: the character type alone.
        QTest::newRow("LANG=C") << QStringList{QStringLiteral("LANG=C")} << unset << utf8 << false;
        QTest::newRow("no locale") << QStringList() << unset << utf8 << false;
        QTest::newRow("LANGUAGE=cs, no locale") << QStringList{QStringLiteral("LANGUAGE=cs")} << unset << utf8 << true;
        // An installed UTF-8 locale is left alone.
        QTest::newRow("LANG=C.UTF-8, installed") << QStringList{QStringLiteral("LANG=C.UTF-8")} << unset << unset
                                                 << false;
        QTest::newRow("LC_ALL=C.UTF-8, installed")
            << QStringList{QStringLiteral("LC_ALL=C.UTF-8"), QStringLiteral("LANG=cs_CZ.UTF-8")} << utf8 << unset
            << false;
    }

    void utf8WhereNoLocaleServes()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcCtype);
        QFETCH(bool, czech);
        QStringList removed{QStringLiteral("LANG"), QStringLiteral("LANGUAGE")};
        const QStringList names = QProcessEnvironment::systemEnvironment().keys();
        for (const QString &name : names) {
            if (name.startsWith(QLatin1String("LC_")))
                removed << name;
        }
        // Qt's own warnings go to standard error whatever the test's
        // environment asks of the message log.
        removed << QStringLiteral("QT_LOGGING_RULES") << QStringLiteral("QT_MESSAGE_PATTERN");
        const ProcessRun run = RunProcess(QCoreApplication::applicationFilePath(),
                                          {QString::fromLatin1(kChildOption)}, EnvironmentWith(environment, removed));
        QVERIFY2(run.ok(), run.both().constData());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        const QMap<QString, QString> report = Report(run.out);
        QCOMPARE(report.value(QStringLiteral("codeset")), QStringLiteral("UTF-8"));
        QCOMPARE(report.value(QStringLiteral("codeset with Qt")), QStringLiteral("UTF-8"));
        QCOMPARE(report.value(QStringLiteral("LC_ALL")), lcAll);
        QCOMPARE(report.value(QStringLiteral("LC_CTYPE")), lcCtype);
        const QStringList languages = report.value(QStringLiteral("languages")).split(u':', Qt::SkipEmptyParts);
        QVERIFY2(!languages.isEmpty(), run.out.constData());
        const QLocale::Language first = QLocale(languages.front()).language();
        if (czech)
            QVERIFY2(first == QLocale::Czech, run.out.constData());
        else
            QVERIFY2(first == QLocale::C || first == QLocale::English, run.out.constData());
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], kChildOption) == 0)
        return RunChild(1, argv);
    QCoreApplication application(argc, argv);
    TestUtf8Locale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_utf8locale.moc"
