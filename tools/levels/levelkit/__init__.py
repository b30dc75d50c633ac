# Pondra's level authoring kit: the building blocks every level description uses.
#
#   python3 tools/content.py            rebuild every level, screen and text table
#   python3 tools/content.py --check    rebuild into a scratch folder and compare
#
# A level is described by a small builder (levelkit/main/level_NN.py, or a row of the
# emoji and question tables) that places pieces from these blocks and writes its solution and
# its wrong try as steps on the objects it placed.
from . import frame, measure
from .level import Level, level
from .pieces import *  # noqa: F401,F403
from .scene import *  # noqa: F401,F403
from .shapes import *  # noqa: F401,F403
from .texts import tr
