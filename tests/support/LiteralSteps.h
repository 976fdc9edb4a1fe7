#pragma once
#include "formtext/FormText.h"

// The tests and the fuzz target hold the real TuneControls against these
// steps, done exactly as described: slow, and plainly right.
namespace literalsteps {

// 1 + the line ends in front of position: CR LF, CR and LF end one line each.
inline qsizetype lineAt(const QString& text, qsizetype position)
{
    const QString head = text.left(position);
    return 1 + head.count(u'\r') + head.count(u'\n') - head.count(QStringLiteral("\r\n"));
}

// The retargeting steps done literally, one full search and copy per tick:
// the yardstick for the real implementation.
inline formtext::TuneOutcome tuneLiterally(QString text, const formtext::ControlList& list, const QString& name)
{
    formtext::TuneOutcome out;
    for (const formtext::ControlEntry& e : list) {
        if (!e.ticked || e.text.isEmpty())
            continue;
        const qsizetype at = text.indexOf(e.text);
        if (at < 0)
            continue;
        const qsizetype dot = e.text.indexOf(u'.');
        const QString with = dot < 0 ? name + u'.' + e.text : name + e.text.mid(dot);
        out.rewrites.push_back({e.text, with, at, lineAt(text, at)});
        text = text.left(at) + with + text.mid(at + e.text.size());
    }
    out.formText = text;
    return out;
}

} // namespace literalsteps
