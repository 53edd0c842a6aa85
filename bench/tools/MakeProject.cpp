// Writes a project whose PageEnter event holds one chain of N actions, the
// material of the whole-process benchmarks (see bench/support/BigProject.h).
//
//   bench_make_project N OUT.tsk
#include "bench/support/BigProject.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    const int count = argc == 3 ? std::atoi(argv[1]) : -1;
    if (count < 0) {
        std::cerr << "usage: bench_make_project N OUT.tsk\n";
        return 2;
    }
    return tesk::bench::writeBigProject(count, argv[2]) ? 0 : 1;
}
