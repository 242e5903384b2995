     -- Layout 014: the D197 entries are those with a rate difference
     and v.com_diferencial
