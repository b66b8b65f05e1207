#pragma once

// The random walk over a model page. Roads combine: the faults sit in
// sequences of user acts, not in one road after a clean read. A walk opens
// the page of one template (or the sample page) on the simulated
// instrument at address 17, seeded unlike the template and unlike the
// configuration file, refusing a few registers and falling silent at
// random, and walks 20 to 40 acts drawn at random: "From device" (whole,
// cancelled, refused), Refresh, the device check, choices and typed values
// in every field the page binds, the page's own commands, Copy and Paste,
// the rollbacks, the buffer, Save and Open of the configuration, the
// register map, the network page's write, a language switch, a lost link,
// "Write changes" and "Write All". Every question is answered by name.
//
// After every act it checks what contracts 12 to 14 of the device pages
// promise:
//  - every request goes to the instrument's address;
//  - every word written is one the register held or part of a value the
//    user typed, chose, pasted or restored (before the device's first read
//    in a session also the configuration's values, except those unknown
//    when it was saved);
//  - a question answered Cancel sends nothing;
//  - every field, register map cell, live display and command question
//    shows such a value, or for a measurement a reading of the instrument,
//    or nothing.

#include "support/pagefixture.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace testsupport::walk {

struct WalkPlan {
    quint32 seed = 1;
    QString templateName; // empty: the sample page
    PageFixture::Transport transport = PageFixture::Tcp;
};

// What a seed walks when nothing else is asked: the pages in turn (the
// sample page among them), every third walk over an RTU line.
WalkPlan planOfSeed(quint32 seed);
// The pages a walk may take: every built-in template's name and "sample".
QStringList walkedPages();

class PageWalk
{
public:
    explicit PageWalk(const WalkPlan &plan);
    ~PageWalk();
    PageWalk(const PageWalk &) = delete;
    PageWalk &operator=(const PageWalk &) = delete;

    // The page is open on its device and the instrument listens.
    bool isValid() const;
    // Walks 20 to 40 acts; false at the first act after which a promise failed.
    bool run();
    // The seed, page, line, the instrument's refusals, the acts and what was found.
    QString report() const;
    // Failures the run was asked to pass over (FIELDTUNE_WALK_IGNORE=pattern,
    // matched against "kind: text") were met: they are in the report.
    bool passedOver() const;

private:
    class Walker;
    std::unique_ptr<Walker> d;
};

} // namespace testsupport::walk
