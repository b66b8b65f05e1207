#pragma once

// How one turn of a job on a port's exchange thread ended. A job that has
// more to do takes its next turn behind the requests that fell due
// meanwhile, so that a long job leaves polling its share of the line.
enum class JobTurn {
    Done,   // finished, and it went well
    Failed, // finished, and it did not
    Again   // more to do: the next turn is queued
};
