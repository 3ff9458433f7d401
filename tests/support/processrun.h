// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Runs a program of the system or of the build to its end and keeps what it
// printed: the one way the tests start a tool and wait for it.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

struct ProcessRun
{
    bool finished = false;   // ended by itself within the time given, not by a signal
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    bool ok() const { return finished && exitCode == 0; }
    QByteArray both() const { return out + err; }
};

// The test's own environment with the variables named removed and then the
// pairs given set.
inline QProcessEnvironment EnvironmentWith(std::initializer_list<std::pair<const char *, QString>> set,
                                           std::initializer_list<const char *> removed = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : removed)
        env.remove(QString::fromLatin1(name));
    for (const auto &[name, value] : set)
        env.insert(QString::fromLatin1(name), value);
    return env;
}

// Runs program with arguments in env and waits up to timeoutMs for its end;
// a program still running then is killed and counts as not finished.
inline ProcessRun RunProcess(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
                             int timeoutMs = 60000)
{
    ProcessRun run;
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    run.finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
