#include "app/kulomat.h"

int main(int argc, char **argv)
{
    return RunKulomat(argc, argv);
}
