#pragma once

// How one turn of a job on a port's exchange thread ended. A job that has
// more to do takes its next turn behind the oldest request that fell due
// meanwhile, so that a long job and polling take turns on the line;
// unless its instrument gave no answer to this turn: then the next goes at
// once, so that a silent instrument is given up on within two time-outs,
// not after those of every polled read due meanwhile.
enum class JobTurn {
    Done,       // finished, and it went well
    Failed,     // finished, and it did not
    Again,      // more to do: the next turn is queued behind one that fell due
    AgainAtOnce // more to do, no answer this turn: the next goes at once
};
