select z
from v
